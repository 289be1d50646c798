#include <stdio.h>
#define N 6
typedef struct
{ char num[10];
  int s;
} STREC;

void fun(STREC a[],int n)
{

}

main()
{ STREC a[N]={{"A03",76},{"A01",93},{"A06",85},{"A02",68},{"A05",90},{"A04",80}};
  int i;
  fun(a,N);
  printf("The sorted data:\n");
  for(i=0;i<N;i++) printf("%s %d\n",a[i].num,a[i].s);
}
