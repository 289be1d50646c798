#include <stdio.h>
#include <string.h>

int fun(char *s)
{ char *p,*q;
  p=s;
/**********found**********/
  q=s+___1___;
  while(p<q)
  {
/**********found**********/
    if(*p!=*q) return ___2___;
    p++;
/**********found**********/
    ___3___;
  }
  return 1;
}

main()
{ char *s[5]={"level","noon","hello","a","abca"};
  int i;
  for(i=0;i<5;i++)
    printf("%s: %s\n",s[i],fun(s[i])?"yes":"no");
}
