#include <stdio.h>

void fun(char *s)
{

}

main()
{ char s[81]="c8a21Xy5#06";
  printf("The original string: %s\n",s);
  fun(s);
  printf("The result: %s\n",s);
}
