#include <stdio.h>

void fun(char *s,int t[])
{ int i;
/**********found**********/
  for(i=0;i<10;i++) ___1___=0;
  while(*s)
  {
/**********found**********/
    if(*s>='0' && ___2___)
/**********found**********/
      t[*s-___3___]++;
    s++;
  }
}

main()
{ char s[81]="2019s25a9b0";
  int t[10],i;
  printf("The string: %s\n",s);
  fun(s,t);
  printf("The result:");
  for(i=0;i<10;i++) printf("%2d",t[i]);
  printf("\n");
}
