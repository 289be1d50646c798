#include <stdio.h>

int fun(int a[])
{ int i,x,y,z,n=0;
  for(i=100;i<1000;i++)
  { x=i/100;
/**********found**********/
    y=i%10/10;
    z=i%10;
/**********found**********/
    if(x*x*x+y*y*y+z*z*z==i);
      a[n++]=i;
  }
  return n;
}

main()
{ int a[1000],n,i;
  n=fun(a);
  printf("The numbers:");
  for(i=0;i<n;i++) printf(" %d",a[i]);
  printf("\n");
}
