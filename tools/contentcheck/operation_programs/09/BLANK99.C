#include <stdio.h>
#define M 3
#define N 4

int fun(int a[M][N],int b[])
{ int i,j,k=0;
  for(i=0;i<M;i++)
  {
/**********found**********/
    b[i]=___1___;
    for(j=0;j<N;j++)
      b[i]=b[i]+a[i][j];
/**********found**********/
    if(b[i]>___2___) k=i;
  }
/**********found**********/
  return ___3___;
}

main()
{ int a[M][N]={{3,8,6,1},{9,2,7,5},{4,4,10,2}};
  int b[M],i,k;
  k=fun(a,b);
  printf("The sums:");
  for(i=0;i<M;i++) printf(" %d",b[i]);
  printf("\nThe row with the largest sum: %d\n",k);
}
