#include <stdio.h>

void fun(char *s)
{ int i;
  for(i=0;s[i]!='\0';i++)
/**********found**********/
    if(i%2==___1___ && s[i]>='a' && s[i]<='z')
/**********found**********/
      s[i]=s[i]-___2___;
}

main()
{ char s[81]="abcdefg12hij";
  printf("The original string: %s\n",s);
  fun(s);
  printf("The result: %s\n",s);
}
