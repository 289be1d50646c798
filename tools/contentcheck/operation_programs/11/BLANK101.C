#include <stdio.h>

void fun(int n,int base)
{ char digits[]="0123456789ABCDEF";
/**********found**********/
  if(n>=___1___)
/**********found**********/
    fun(___2___,base);
/**********found**********/
  putchar(digits[___3___]);
}

main()
{ int n,base;
  printf("Please enter n and base: ");
  scanf("%d%d",&n,&base);
  printf("\n%d = ",n);
  fun(n,base);
  printf(" (base %d)\n",base);
}
