#include <stdio.h>

long fun(long num)
{
/**********found**********/
  long k=1;
  do
  { k*=num%10;
/**********found**********/
    num/=10;
  } while(num);
  return k;
}

main()
{ long n;
  printf("Please enter a number: ");
  scanf("%ld",&n);
  printf("\n%ld\n",fun(n));
}
