#include <stdio.h>
#include <math.h>

double fun(double eps)
{ double s,t;
  int n,sign;
  s=0; n=1; sign=1;
/**********found**********/
  t=___1___;
  while(fabs(t)>=eps)
  { s=s+t;
    n=n+2;
/**********found**********/
    sign=___2___;
    t=sign*1.0/n;
  }
/**********found**********/
  return ___3___;
}

main()
{ double eps;
  printf("Please enter eps: ");
  scanf("%lf",&eps);
  printf("\nPI=%f\n",fun(eps));
}
