#include <stdio.h>
#include <string.h>
#define N 5

void fun(char s[][20],int n)
{

}

main()
{ char s[N][20]={"orange","banana","cherry","apple","grape"};
  int i;
  printf("Before sorting:");
  for(i=0;i<N;i++) printf(" %s",s[i]);
  fun(s,N);
  printf("\nAfter sorting:");
  for(i=0;i<N;i++) printf(" %s",s[i]);
  printf("\n");
}
