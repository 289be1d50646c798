#include <stdio.h>

double fun(double x,int n)
{
/**********found**********/
  if(n==1) return 1;
/**********found**********/
  else return x+fun(x,n-1);
}

main()
{ double x;
  int n;
  printf("Please enter x and n: ");
  scanf("%lf%d",&x,&n);
  printf("\nThe result: %.4f\n",fun(x,n));
}
