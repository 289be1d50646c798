#include <stdio.h>

void fun(int n,char *s)
{ int i=0,j;
  char t;
  do
  {
/**********found**********/
    s[i++]=___1___;
    n=n/8;
  } while(n>0);
  s[i]='\0';
  for(j=0,i--;j<i;j++,i--)
/**********found**********/
  { t=s[j]; s[j]=s[i]; s[i]=___2___; }
}

main()
{ int n;
  char s[20];
  printf("Please enter n: ");
  scanf("%d",&n);
  fun(n,s);
  printf("\nThe octal number: %s\n",s);
}
