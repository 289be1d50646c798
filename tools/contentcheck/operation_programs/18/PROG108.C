#include <stdio.h>

void fun(int n,int a[],int *k)
{

}

main()
{ int n,a[40],k,i;
  printf("Please enter n: ");
  scanf("%d",&n);
  fun(n,a,&k);
  printf("\n%d=",n);
  for(i=0;i<k;i++)
    printf(i<k-1?"%d*":"%d\n",a[i]);
}
