#include <stdio.h>

float fun(float *a,int n)
{
 int i;
 float av=0.0;
 for(i=0;i<n;i++)
   av=av+a[i];            /*求分数的总和*/
 return(av/n);            /*返回平均值*/
}

main()
{ float score[30]={90.5,72,80,61.5,55},aver;
  aver=fun(score,5);
  printf("Average score is: %5.2f\n",aver);
}
