#include <stdio.h>

void fun(char *s,char c)
{ int i,j=0;
  for(i=0;s[i]!='\0';i++)
/**********found**********/
    if(s[i]==c)
      s[j++]=s[i];
/**********found**********/
  s[j]='0';
}

main()
{ char s[81]="programming language",c;
  printf("Please enter a character: ");
  scanf("%c",&c);
  fun(s,c);
  printf("\nThe result: %s\n",s);
}
