#include <stdio.h>

int fun(int m,int a[])
{ int i,j,s,n=0;
  for(i=2;i<=m;i++)
  { s=0;
/**********found**********/
    for(j=1;j<=i;j++)
      if(i%j==0) s=s+j;
/**********found**********/
    if(s=i) a[n++]=i;
  }
  return n;
}

main()
{ int a[100],m,n,i;
  printf("Please enter m: ");
  scanf("%d",&m);
  n=fun(m,a);
  printf("\nThe perfect numbers:");
  for(i=0;i<n;i++) printf(" %d",a[i]);
  printf("\n");
}
