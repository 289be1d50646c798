#include <stdio.h>

double fun(int n)
{ double s=0;
  long t=1;
  int i;
/**********found**********/
  for(i=1;i<n;i++)
  { t=t*i;
/**********found**********/
    s=s+1/t;
  }
  return s;
}

main()
{ int n;
  printf("Please enter n: ");
  scanf("%d",&n);
  printf("\ns=%f\n",fun(n));
}
