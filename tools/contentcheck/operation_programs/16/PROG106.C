#include <stdio.h>

int fun(char *s,char *t)
{

}

main()
{ char s[81]="this is his history",t[10]="is";
  printf("s: %s\nt: %s\n",s,t);
  printf("The number of times: %d\n",fun(s,t));
}
