#include <stdio.h>

void fun(char *s)
{ char *p=s;
  while(*p!='\0')
  { if(*p!=' ')
    {
/**********found**********/
      *s=___1___;
/**********found**********/
      ___2___;
    }
    p++;
  }
/**********found**********/
  *s=___3___;
}

main()
{ char s[81]=" Do  it now, 2 times! ";
  printf("The original string: \"%s\"\n",s);
  fun(s);
  printf("The result: \"%s\"\n",s);
}
