#include <stdio.h>

/**********found**********/
void fun(long s,long t)
{ long p=1;
  int d;
  *t=0;
  while(s>0)
  { d=s%10;
/**********found**********/
    if(d>5)
    { *t=*t+d*p;
      p=p*10;
    }
    s=s/10;
  }
}

main()
{ long s,t;
  printf("Please enter s: ");
  scanf("%ld",&s);
  fun(s,&t);
  printf("\nThe result is: %ld\n",t);
}
