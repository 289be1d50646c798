#include <stdio.h>

void fun(char *s,int num[5])
{ int k;
  for(k=0;k<5;k++) num[k]=0;
  for(;*s!='\0';s++)
  {
/**********found**********/
    switch(s)
    { case 'a': case 'A': num[0]++; break;
      case 'e': case 'E': num[1]++; break;
      case 'i': case 'I': num[2]++; break;
      case 'o': case 'O': num[3]++; break;
/**********found**********/
      case 'u': case 'U': num[4]++
    }
  }
}

main()
{ char s[81]="Education Is Our Future";
  int num[5];
  printf("The string: %s\n",s);
  fun(s,num);
  printf("a:%d e:%d i:%d o:%d u:%d\n",num[0],num[1],num[2],num[3],num[4]);
}
