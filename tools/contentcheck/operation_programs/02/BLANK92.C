#include <stdio.h>

long fun(int x)
{ int i;
  long s;
/**********found**********/
  s=___1___;
/**********found**********/
  for(i=1;___2___;i++)
    if(i%3==0 || i%7==0)
      s=s+i;
  return s;
}

main()
{ int x;
  printf("Please enter x: ");
  scanf("%d",&x);
  printf("\nThe sum is %ld\n",fun(x));
}
