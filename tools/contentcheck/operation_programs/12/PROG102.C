#include <stdio.h>

void fun(char *s,char *t)
{

}

main()
{ char s[81]="I am learning the C programming language",t[81];
  printf("The string: %s\n",s);
  fun(s,t);
  printf("The longest word: %s\n",t);
}
