#include <stdio.h>
#define M 3
#define N 4

int fun(int a[M][N],int *row,int *col)
{

}

main()
{ int a[M][N]={{35,12,68,40},{27,53,91,16},{74,30,88,59}};
  int max,row,col;
  max=fun(a,&row,&col);
  printf("max=%d row=%d col=%d\n",max,row,col);
}
