#include <stdio.h>
#include <string.h>
#define N 5
#define M 20

char *fun(char (*ss)[M],int n)
{ int i,k=0,len,max;
/**********found**********/
  max=strlen(___1___);
  for(i=1;i<n;i++)
  { len=strlen(ss[i]);
/**********found**********/
    if(len>___2___)
    { max=len; k=i; }
  }
/**********found**********/
  return ___3___;
}

main()
{ char ss[N][M]={"pear","watermelon","fig","strawberry","lemon"};
  int i;
  printf("The strings:");
  for(i=0;i<N;i++) printf(" %s",ss[i]);
  printf("\nThe longest string: %s\n",fun(ss,N));
}
