#include <stdio.h>

int fun(int year)
{

}

void show(int from,int to)
{ int y;
  printf("Leap years from %d to %d:",from,to);
  for(y=from;y<=to;y++)
    if(fun(y)) printf(" %d",y);
  printf("\n");
}

main()
{ show(1890,1915);
  show(1996,2004);
}
