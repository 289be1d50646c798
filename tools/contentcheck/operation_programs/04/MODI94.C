#include <stdio.h>

void fun(char *s)
{ int i;
/**********found**********/
  for(i=0;s[i]!='\0';i++);
  { if(s[i]>='a' && s[i]<='z')
/**********found**********/
      s[i]=s[i]+32;
  }
}

main()
{ char s[81]="Hello, World 2024!";
  printf("Before: %s\n",s);
  fun(s);
  printf("After:  %s\n",s);
}
