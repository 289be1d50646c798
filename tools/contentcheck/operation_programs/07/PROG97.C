#include <stdio.h>

int fun(int a,int b)
{

}

main()
{ int a,b;
  printf("Please enter a and b: ");
  scanf("%d%d",&a,&b);
  printf("\nThe greatest common divisor: %d\n",fun(a,b));
}
