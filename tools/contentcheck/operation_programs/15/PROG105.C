#include <stdio.h>
#define M 3
#define N 4

void fun(int a[M][N])
{

}

main()
{ int a[M][N]={{27,13,45,8},{61,39,52,20},{14,70,33,16}};
  int i,j;
  fun(a);
  printf("The sorted rows:\n");
  for(i=0;i<M;i++)
  { for(j=0;j<N;j++) printf("%4d",a[i][j]);
    printf("\n");
  }
}
