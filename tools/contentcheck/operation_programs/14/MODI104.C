#include <stdio.h>
#define N 10

int fun(int a[],int n,int x)
{ int low=0,high=n-1,mid;
  while(low<=high)
  { mid=(low+high)/2;
    if(a[mid]==x) return mid;
/**********found**********/
    else if(a[mid]>x) low=mid+1;
    else high=mid-1;
  }
  return -1;
}

main()
{ int a[N]={3,8,15,22,37,41,56,63,78,90},x;
  printf("Please enter x: ");
  scanf("%d",&x);
  printf("\nindex=%d\n",fun(a,N,x));
}
