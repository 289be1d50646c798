#include <stdio.h>

int fun(int m,int a[])
{ int i,j,n=0;
  for(i=2;i<=m;i++)
  {
/**********found**********/
    for(j=2;___1___;j++)
      if(i%j==0) break;
/**********found**********/
    if(j==___2___)
/**********found**********/
      a[___3___]=i;
  }
  return n;
}

main()
{ int a[100],m,n,i;
  printf("Please enter m: ");
  scanf("%d",&m);
  n=fun(m,a);
  printf("\nThe primes:");
  for(i=0;i<n;i++) printf(" %d",a[i]);
  printf("\nn=%d\n",n);
}
