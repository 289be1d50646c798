#include <stdio.h>
#define N 4

void fun(int a[][N],int *s1,int *s2)
{ int i;
  *s1=*s2=0;
  for(i=0;i<N;i++)
  { *s1=*s1+a[i][i];
/**********found**********/
    *s2=*s2+a[i][N-i];
  }
}

main()
{ int a[N][N]={{5,2,8,1},{3,7,4,6},{9,1,6,2},{4,8,3,7}},s1,s2,i,j;
  for(i=0;i<N;i++)
  { for(j=0;j<N;j++) printf("%4d",a[i][j]);
    printf("\n");
  }
/**********found**********/
  fun(a,s1,s2);
  printf("s1=%d s2=%d\n",s1,s2);
}
