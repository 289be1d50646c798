#include <stdio.h>

void fun(int a[],int n)
{ int i,max,min,t;
  max=min=0;
  for(i=1;i<n;i++)
  { if(a[i]>a[max]) max=i;
/**********found**********/
    if(a[i]<a[max]) min=i;
  }
  t=a[max];
/**********found**********/
  a[max]=a[min]; a[min]=a[max];
}

main()
{ int a[8]={23,8,45,17,62,31,5,50},i;
  printf("The original data:");
  for(i=0;i<8;i++) printf(" %d",a[i]);
  fun(a,8);
  printf("\nThe result:");
  for(i=0;i<8;i++) printf(" %d",a[i]);
  printf("\n");
}
