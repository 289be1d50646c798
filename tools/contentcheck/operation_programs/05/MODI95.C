#include <stdio.h>
#include <string.h>

void fun(char *s)
{ int i,j;
  char t;
/**********found**********/
  j=strlen(s);
  for(i=0;i<j;i++,j--)
  { t=s[i];
    s[i]=s[j];
/**********found**********/
    s[j]=s[i];
  }
}

main()
{ char s[81]="Computer2024";
  printf("The original string: %s\n",s);
  fun(s);
  printf("The reversed string: %s\n",s);
}
