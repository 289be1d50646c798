#include <stdio.h>

void fun(int a[],int n)
{ int i,j,t;
  for(i=0;i<n-1;i++)
/**********found**********/
    for(j=1;j<n-1-i;j++)
/**********found**********/
      if(a[j]<a[j+1])
      { t=a[j];
        a[j]=a[j+1];
/**********found**********/
        a[j+1]=a[j];
      }
}

main()
{ int a[6]={46,13,75,8,62,31},k;
  printf("The original data:");
  for(k=0;k<6;k++) printf(" %d",a[k]);
  fun(a,6);
  printf("\nThe sorted data:");
  for(k=0;k<6;k++) printf(" %d",a[k]);
  printf("\n");
}
