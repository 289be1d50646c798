#include <stdio.h>

float fun(float *a,int n)
{

}

main()
{ float score[30]={90.5,72,80,61.5,55},aver;
  aver=fun(score,5);
  printf("Average score is: %5.2f\n",aver);
}
