#include <stdio.h>

void fun(char *s,int k)
{

}

main()
{ char s[81]="Hello, Zoo 2024!";
  int k=3;
  printf("The original string: %s\n",s);
  fun(s,k);
  printf("The result: %s\n",s);
}
