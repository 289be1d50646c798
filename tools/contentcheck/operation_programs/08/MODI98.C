#include <stdio.h>

void fun(int a[],int n)
{ int i,t;
/**********found**********/
  for(i=0;i<n;i++)
  { t=a[i];
/**********found**********/
    a[i]=a[n-i];
    a[n-1-i]=t;
  }
}

main()
{ int a[20]={1,3,5,7,9,11,13,15,17},n=9,k;
  printf("The original data:");
  for(k=0;k<n;k++) printf(" %d",a[k]);
  fun(a,n);
  printf("\nThe result:");
  for(k=0;k<n;k++) printf(" %d",a[k]);
  printf("\n");
}
