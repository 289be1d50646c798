#include <stdio.h>

void fun(char *s,int c[4])
{

}

main()
{ char s[81]="Hello World! C89 & C99.";
  int c[4];
  printf("The string: %s\n",s);
  fun(s,c);
  printf("upper=%d lower=%d digit=%d other=%d\n",c[0],c[1],c[2],c[3]);
}
