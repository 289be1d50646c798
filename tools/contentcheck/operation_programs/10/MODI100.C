#include <stdio.h>

void fun(char *s)
{
/**********found**********/
  int k=0;
  while(*s)
  { if(k && *s>='a' && *s<='z')
      *s=*s-32;
/**********found**********/
    if(*s=' ') k=1;
    else k=0;
    s++;
  }
}

main()
{ char s[81]="this is a C program.";
  printf("The original string: %s\n",s);
  fun(s);
  printf("The result: %s\n",s);
}
