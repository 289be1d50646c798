#include <stdio.h>
typedef struct
{ int num;
  char name[10];
  int score;
} STU;

void fun(char *fname,STU a[],int n)
{ FILE *fp;
  STU b[10];
  int i;
/**********found**********/
  fp=fopen(fname,___1___);
  fwrite(a,sizeof(STU),n,fp);
  fclose(fp);
  fp=fopen(fname,"rb");
/**********found**********/
  fread(___2___,sizeof(STU),n,fp);
  fclose(fp);
  for(i=0;i<n;i++)
/**********found**********/
    printf("%d %s %d\n",b[i].num,b[i].name,___3___);
}

main()
{ STU a[3]={{1001,"Zhang",86},{1002,"Wang",73},{1003,"Liu",95}};
  fun("student.dat",a,3);
}
