#include <stdio.h>
#define N 10

int fun(int a[],int n,int x)
{ int i;
/**********found**********/
  i=___1___;
  while(i>=0 && a[i]>x)
  {
/**********found**********/
    a[i+1]=___2___;
    i--;
  }
  a[i+1]=x;
/**********found**********/
  return ___3___;
}

main()
{ int a[N+1]={5,9,14,20,27,33,41,46,58,62},i,n,x;
  printf("Please enter x: ");
  scanf("%d",&x);
  n=fun(a,N,x);
  printf("\nThe result:");
  for(i=0;i<n;i++) printf(" %d",a[i]);
  printf("\n");
}
