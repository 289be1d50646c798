#include <stdio.h>

long fun(char *s)
{
/**********found**********/
  long n;
  int sign=1;
/**********found**********/
  if(*s='-')
  { sign=-1;
    s++;
  }
  while(*s>='0' && *s<='9')
  {
/**********found**********/
    n=n*10+*s;
    s++;
  }
  return n*sign;
}

main()
{ char s[81];
  long x;
  printf("Please enter a string of digits: ");
  scanf("%s",s);
  x=fun(s);
  printf("\nx=%ld, x+100=%ld\n",x,x+100);
}
