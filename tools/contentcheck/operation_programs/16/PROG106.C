#include <stdio.h>

int fun(char *s,char *t)
{

}

main()
{ char s[2][81]={"this is his history","aaaa"},t[2][10]={"is","aa"};
  int i;
  for(i=0;i<2;i++)
  { printf("s: %s\nt: %s\n",s[i],t[i]);
    printf("The number of times: %d\n",fun(s[i],t[i]));
  }
}
