#include <stdio.h>

int fun(double a[],int n,double *aver)
{ int i,k=0;
  double s=0;
  for(i=0;i<n;i++) s=s+a[i];
/**********found**********/
  aver=s/n;
  for(i=0;i<n;i++)
/**********found**********/
    if(a[i]<*aver) k++;
  return k;
}

main()
{ double a[7]={68.5,92,75,83.5,59,88,71},aver;
  int k;
  k=fun(a,7,&aver);
  printf("aver=%.2f k=%d\n",aver,k);
}
