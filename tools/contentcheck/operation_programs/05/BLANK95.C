#include <stdio.h>

void fun(char *fname,int a[],int n)
{ FILE *fp;
  int i,x;
  long sum=0;
/**********found**********/
  fp=fopen(fname,___1___);
  for(i=0;i<n;i++) fprintf(fp,"%d\n",a[i]);
  fclose(fp);
  fp=fopen(fname,"r");
  printf("The data read:");
  for(i=0;i<n;i++)
  {
/**********found**********/
    fscanf(fp,"%d",___2___);
    printf(" %d",x);
    sum=sum+x;
  }
/**********found**********/
  ___3___(fp);
  printf("\naverage=%.2f\n",(double)sum/n);
}

main()
{ int a[6]={12,35,7,64,28,50};
  fun("data.txt",a,6);
}
