#include <stdio.h>

void fun(char p1[],char p2[])
{

}

main()
{ char s1[80]="Happy ",s2[40]="New Year!";
  printf("s1: %s\ns2: %s\n",s1,s2);
  fun(s1,s2);
  printf("The result: %s\n",s1);
}
