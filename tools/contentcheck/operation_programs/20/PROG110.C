#include <stdio.h>

int fun(int a[],int n)
{

}

main()
{ int a[10]={12,7,1,23,9,2,35,17,49,31},i;
  printf("The data:");
  for(i=0;i<10;i++) printf(" %d",a[i]);
  printf("\nThe sum of the primes: %d\n",fun(a,10));
}
