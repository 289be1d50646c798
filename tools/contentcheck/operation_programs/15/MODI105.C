#include <stdio.h>

/**********found**********/
char fun(char *s,char *t)
{ int sl=0,tl=0;
  char *ss=s,*tt=t;
  while(*ss) { sl++; ss++; }
  while(*tt) { tl++; tt++; }
/**********found**********/
  if(tl>=sl) return t;
  else return s;
}

main()
{ char a[81],b[81];
  printf("Please enter two strings: ");
  scanf("%s%s",a,b);
  printf("\nThe longer one: %s\n",fun(a,b));
}
