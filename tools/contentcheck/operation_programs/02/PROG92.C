#include <stdio.h>
#define N 3

void fun(int a[][N])
{

}

void show(int a[][N])
{ int i,j;
  for(i=0;i<N;i++)
  { for(j=0;j<N;j++) printf("%4d",a[i][j]);
    printf("\n");
  }
}

main()
{ int a[N][N]={{2,7,4},{9,1,6},{5,3,8}};
  printf("The original matrix:\n");
  show(a);
  fun(a);
  printf("The result:\n");
  show(a);
}
