#include <stdio.h>
#define N 8

void fun(int a[],int n,int p)
{

}

main()
{ int a[N]={10,20,30,40,50,60,70,80},p,i;
  printf("Please enter p: ");
  scanf("%d",&p);
  fun(a,N,p);
  printf("\nThe result:");
  for(i=0;i<N;i++) printf(" %d",a[i]);
  printf("\n");
}
