#include <stdio.h>

int fun(int a[],int n)
{ int i,j=1;
  for(i=1;i<n;i++)
/**********found**********/
    if(___1___!=a[j-1])
/**********found**********/
      a[___2___]=a[i];
/**********found**********/
  return ___3___;
}

main()
{ int a[12]={1,1,3,5,5,5,8,9,9,12,12,15},n,i;
  n=fun(a,12);
  printf("The data after deleting:");
  for(i=0;i<n;i++) printf(" %d",a[i]);
  printf("\n");
}
