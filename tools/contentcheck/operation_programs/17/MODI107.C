#include <stdio.h>

int fun(long n,int *sum)
{ int k=0;
/**********found**********/
  *sum=1;
  do
  { *sum=*sum+n%10;
    n=n/10;
/**********found**********/
    k=k+1
  } while(n>0);
  return k;
}

main()
{ long n;
  int k,sum;
  printf("Please enter n: ");
  scanf("%ld",&n);
  k=fun(n,&sum);
  printf("\nk=%d sum=%d\n",k,sum);
}
