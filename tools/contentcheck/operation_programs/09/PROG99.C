#include <stdio.h>

double fun(double x[],int n)
{

}

main()
{ double x[6]={6.5,8,9.5,7,10,8.5};
  printf("The variance: %.4f\n",fun(x,6));
}
