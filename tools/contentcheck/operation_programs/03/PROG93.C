#include <stdio.h>
#define M 3
#define N 4

void fun(int a[M][N],int p[])
{

}

main()
{ int a[M][N]={{23,45,11,36},{17,52,40,29},{31,18,26,42}};
  int p[N],i,j;
  printf("The matrix:\n");
  for(i=0;i<M;i++)
  { for(j=0;j<N;j++) printf("%4d",a[i][j]);
    printf("\n");
  }
  fun(a,p);
  printf("The minimum of each column:\n");
  for(j=0;j<N;j++) printf("%4d",p[j]);
  printf("\n");
}
